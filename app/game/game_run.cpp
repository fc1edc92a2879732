#include "game_run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "game_scene.h"
#include "platform/core/assets_folder.h"
#include "platform/core/data_folder.h"
#include "platform/time/date_time.h"
#include "run_stats.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/event_pump.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_painter.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/texture_cache.h"
#include "runtime/tween/tween_manager.h"
#include "scene_probe.h"
#include "shifted_painter.h"
#include "script_runner.h"
#include "started_clock.h"

namespace Zelvar {
namespace {

// A frame that took longer than this (a stall, a debugger) advances the game by this much only.
constexpr float kLongestFrame = 0.1f;

std::unique_ptr<Platform::DeviceClock> ClockFor(const GameOptions& options) {
  if (!options.date) return nullptr;
  const auto start = Platform::ParseDateTime(*options.date + ":00");
  if (!start) throw std::invalid_argument("--date takes YYYY-MM-DDTHH:MM, not \"" + *options.date + "\"");
  return std::make_unique<StartedClock>(*start);
}

}  // namespace

int RunGame(const GameOptions& options, std::span<const std::string_view> arguments) {
  // Set before anything reads the data folder (the random-number file, the save files).
  if (options.dataDir) setenv("ZELVAR_DATA_DIR", options.dataDir->c_str(), 1);
  const std::unique_ptr<Platform::DeviceClock> givenClock = ClockFor(options);
  std::optional<std::vector<ScriptStep>> steps;
  if (options.script) steps = LoadScript(*options.script);

  const Runtime::Vec2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
  Runtime::SdlSession session(options.headless);
  Runtime::Display display({size, options.headless});
  Runtime::TextureCache textures(display.Renderer(), Platform::AssetsFolder(), Runtime::FontsFolder());
  Runtime::SdlAudio audio(Platform::AssetsFolder());
  Platform::DesktopPlatform platform(arguments, Platform::PersistentDataFolder(), givenClock.get());
  Platform::DeviceClock& clock = givenClock ? *givenClock : platform.clock;

  // Before the scene: its components kill their tweens when they are destroyed.
  Runtime::TweenManager tweens;
  Runtime::Scene scene(size);
  scene.SetTweens(&tweens);
  Runtime::Input input;
  GameScene game(scene, {platform, clock, input, tweens, audio.Effects(), audio.Music()}, options);
  Runtime::SdlPainter painter(display, textures, scene.MainCamera());
  Runtime::Ui::SdlUiPainter uiPainter(display, textures, Runtime::FontsFolder());
  Runtime::EventPump pump;
  SceneProbe probe(scene, game);
  std::optional<ScriptRunner> script;
  if (steps) script.emplace(std::move(*steps), input, probe);

  RunStats stats;
  int exitCode = 0;
  auto lastFrame = std::chrono::steady_clock::now();
  for (;;) {
    stats.FrameBegins();
    const bool running = pump.Pump(display, input, scene);
    const auto now = std::chrono::steady_clock::now();
    const float realSeconds = std::min(std::chrono::duration<float>(now - lastFrame).count(), kLongestFrame);
    lastFrame = now;
    const float deltaSeconds = options.fixedStep.value_or(realSeconds);
    if (!running) break;
    if (script) {
      const ScriptRunner::Status status = script->BeforeFrame(deltaSeconds);
      if (status == ScriptRunner::Status::Failed) {
        std::cerr << script->Failure() << "\n";
        exitCode = 1;
        break;
      }
      if (status == ScriptRunner::Status::Quit) break;
      if (status == ScriptRunner::Status::Finished) {
        if (options.headless) break;
        script.reset();
      }
    }

    input.BeginFrame();
    // A panel, a pop-up's dimming or a fade under the pointer keeps it from the board.
    const bool overUi = input.HasPointer() && Runtime::Ui::CanvasesBlockPointerAt(scene, input.PointerPosition());
    scene.UpdatePointer(input.HasPointer() && !overUi
                            ? std::optional(scene.MainCamera().ScreenToWorldPoint(input.PointerPosition()))
                            : std::nullopt);
    platform.Update(deltaSeconds);
    scene.RunFrame(deltaSeconds);

    display.BeginFrame(game.Background());
    if (const std::optional<float> shift = game.BoardShift()) {
      ShiftedPainter shifted(painter, *shift);
      scene.Draw(shifted);
    }
    Runtime::Ui::DrawCanvases(scene, uiPainter);
    textures.EndFrame();
    // A test's screenshot is not the game's work: its frame stays out of the figures.
    const std::optional<std::filesystem::path> screenshot = probe.TakeScreenshotRequest();
    if (screenshot) display.SavePng(*screenshot);
    display.Present();
    stats.FrameEnds(game.ComputerToMove(), screenshot.has_value());
    audio.Open();
    // A fixed step never runs ahead of the clock: the computer's searches and the book's delays
    // take real time, and a script's "wait 2" must give them two seconds.
    if (options.fixedStep)
      std::this_thread::sleep_until(now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<float>(*options.fixedStep)));
  }
  scene.AppQuitting();
  if (options.stats) stats.Print(std::cout);
  return exitCode;
}

}  // namespace Zelvar
