#include "game_run.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game_scene.h"
#include "page_answers.h"
#include "platform/core/assets_folder.h"
#include "platform/core/data_folder.h"
#include "platform/time/date_time.h"
#include "run_stats.h"
#include "runtime/canvas/canvas.h"
#include "runtime/canvas/sdl/frame_cache.h"
#include "runtime/canvas/sdl/sdl_ui_painter.h"
#include "runtime/sdl/display.h"
#include "runtime/sdl/event_pump.h"
#include "runtime/sdl/frame_driver.h"
#include "runtime/sdl/page_queries.h"
#include "runtime/sdl/fonts_folder.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_clipboard.h"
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

// Everything one run of the game holds, made in the order the parts need one another, and the
// work of one frame.
class GameFrames {
 public:
  GameFrames(const GameOptions& options, std::span<const std::string_view> arguments,
             std::optional<std::vector<ScriptStep>> steps)
      : options_(options),
        givenClock_(ClockFor(options_)),
        size_{static_cast<float>(options_.width), static_cast<float>(options_.height)},
        session_(options_.headless),
        display_({size_, options_.headless, options_.pixelRatio}),
        textures_(display_.Renderer(), Platform::AssetsFolder(), Runtime::FontsFolder()),
        audio_(Platform::AssetsFolder()),
        platform_(arguments, Platform::PersistentDataFolder(), givenClock_.get()),
        scene_(display_.LogicalSize()),
        game_(scene_, ReadySceneServices(), options_),
        painter_(display_, textures_, scene_.MainCamera()),
        uiPainter_(display_, textures_),
        frames_(display_, painter_, uiPainter_),
        probe_(scene_, game_, {[this](Runtime::Vec2 size) { display_.Resize(size); }, &uiPainter_}) {
    display_.SetSafeArea(options_.safeArea);
    if (steps) script_.emplace(std::move(*steps), input_, probe_);
    Runtime::OfferPageQueries([this](std::string_view question) {
      return AnswerPageQuestion(probe_, [this](ScreenPoint point) { return display_.ScreenToNormalised(point); },
                                question);
    });
  }

  // Events, the scene's update, drawing and presenting. False once the run is over.
  bool Step() {
    stats_.FrameBegins();
    const bool running = pump_.Pump(display_, input_, scene_);
    const auto now = std::chrono::steady_clock::now();
    const float realSeconds = std::min(std::chrono::duration<float>(now - lastFrame_).count(), kLongestFrame);
    lastFrame_ = now;
    float deltaSeconds = options_.fixedStep.value_or(realSeconds);
    if (!running) return false;
    if (script_) {
      const ScriptRunner::Status status = script_->BeforeFrame(deltaSeconds);
      if (status == ScriptRunner::Status::Failed) {
        std::cerr << script_->Failure() << "\n";
        exitCode_ = 1;
        return false;
      }
      if (status == ScriptRunner::Status::Quit) return false;
      deltaSeconds += script_->TakeSkippedTime();
      if (status == ScriptRunner::Status::Finished) {
        if (options_.headless) return false;
        script_.reset();
      }
    }

    // The window's shape, whatever it became since the last frame: the canvases lay themselves
    // out again when it changed.
    display_.ReadSizes();
    scene_.MainCamera().SetScreenSize(display_.LogicalSize());
    scene_.MainCamera().SetSafeArea(display_.Safe());
    input_.BeginFrame();
    // A panel, a pop-up's dimming or a fade under the pointer keeps it from the board.
    const bool overUi = input_.HasPointer() && Runtime::Ui::CanvasesBlockPointerAt(scene_, input_.PointerPosition());
    scene_.UpdatePointer(input_.HasPointer() && !overUi
                             ? std::optional(scene_.MainCamera().ScreenToWorldPoint(input_.PointerPosition()))
                             : std::nullopt);
    platform_.Update(deltaSeconds);
    scene_.RunFrame(deltaSeconds);

    frames_.Draw(
        game_.Background(),
        [this](Runtime::Painter& world) {
          if (const std::optional<float> shift = game_.BoardShift()) {
            ShiftedPainter shifted(world, *shift);
            scene_.Draw(shifted);
          }
        },
        scene_);
    textures_.EndFrame();
    // A test's screenshot is not the game's work: its frame stays out of the figures.
    const std::optional<std::filesystem::path> screenshot = probe_.TakeScreenshotRequest();
    if (screenshot) display_.SavePng(*screenshot);
    display_.Present();
    stats_.FrameEnds(game_.ComputerToMove(), screenshot.has_value());
    audio_.Open();
    return true;
  }

  // The scene hears that the app quits; returns the run's exit code.
  int Finish() {
    scene_.AppQuitting();
    if (options_.stats) stats_.Print(std::cout);
    return exitCode_;
  }

 private:
  // Hands the scene its tweens, which its components kill when they are destroyed, before the
  // game scene makes them.
  GameSceneServices ReadySceneServices() {
    scene_.SetTweens(&tweens_);
    Platform::DeviceClock& clock = givenClock_ ? *givenClock_ : platform_.clock;
    // Headless, a script's text stands in for what a person copied; SDL's dummy video has none.
    Platform::Clipboard& clipboard = options_.headless ? static_cast<Platform::Clipboard&>(platform_.clipboard) : sdlClipboard_;
    return {platform_, clock, input_, tweens_, audio_.Effects(), audio_.Music(), clipboard};
  }

  const GameOptions options_;
  const std::unique_ptr<Platform::DeviceClock> givenClock_;
  const Runtime::Vec2 size_;
  Runtime::SdlSession session_;
  Runtime::Display display_;
  Runtime::TextureCache textures_;
  Runtime::SdlAudio audio_;
  Platform::DevicePlatform platform_;
  Runtime::SdlClipboard sdlClipboard_;
  // Before the scene, which outlives none of its tweens.
  Runtime::TweenManager tweens_;
  Runtime::Scene scene_;
  Runtime::Input input_;
  GameScene game_;
  Runtime::SdlPainter painter_;
  Runtime::Ui::SdlUiPainter uiPainter_;
  Runtime::Ui::FrameCache frames_;
  Runtime::EventPump pump_;
  SceneProbe probe_;
  std::optional<ScriptRunner> script_;
  RunStats stats_;
  int exitCode_ = 0;
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

}  // namespace

int RunGame(const GameOptions& options, std::span<const std::string_view> arguments) {
  // Set before anything reads the data folder (the random-number file, the save files).
  if (options.dataDir) setenv("ZELVAR_DATA_DIR", options.dataDir->c_str(), 1);
  std::optional<std::vector<ScriptStep>> steps;
  if (options.script) steps = LoadScript(*options.script);
  // Shared with the frame functions: in the browser they outlive this call's stack.
  const auto frames = std::make_shared<GameFrames>(options, arguments, std::move(steps));
  const auto exitCode = std::make_shared<int>(0);
  // A fixed step never runs ahead of the clock: the computer's searches and the book's delays
  // take real time, and a script's "wait 2" must give them two seconds.
  Runtime::DriveFrames([frames] { return frames->Step(); }, [frames, exitCode] { *exitCode = frames->Finish(); },
                       options.fixedStep ? std::optional(std::chrono::duration<float>(*options.fixedStep))
                                         : std::nullopt);
  return *exitCode;
}

}  // namespace Zelvar
