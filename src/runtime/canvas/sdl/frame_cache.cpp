/*
 * Records the whole frame as lists of calls, compares them with the previous frame's, and then
 * decides how little to send to the renderer. Draw finds the run of equal layers from the bottom,
 * has Keep render that run into a texture unless the texture already holds exactly it, copies the
 * texture to the output and replays the rest on top. Whenever the copy is of no use or cannot be
 * made, all layers are replayed after a clear.
 */
#include "runtime/canvas/sdl/frame_cache.h"

#include <SDL.h>

#include <algorithm>

#include "runtime/canvas/canvas.h"

namespace Runtime::Ui {
namespace {

bool HasTargetTextures(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

}  // namespace

FrameCache::FrameCache(Display& display, Painter& world, UiPainter& ui)
    : display_(display), world_(world), ui_(ui), targets_(HasTargetTextures(display.Renderer())) {}

// The texture belongs to the display's renderer, which must still exist here.
FrameCache::~FrameCache() {
  if (kept_) SDL_DestroyTexture(kept_);
}

void FrameCache::Draw(Colour background, const std::function<void(Painter&)>& drawWorld, const Scene& scene) {
  // The swap makes the last recording the one to compare with and reuses the older lists, which
  // are cleared before recording.
  std::swap(layers_, lastLayers_);
  lastSetting_ = setting_;
  setting_.background = background;
  SDL_GetRendererOutputSize(display_.Renderer(), &setting_.width, &setting_.height);
  const std::vector<const Canvas*> canvases = CanvasesInDrawingOrder(scene);
  layers_.resize(canvases.size() + 1);
  for (DrawList& layer : layers_) layer.Clear();
  drawWorld(layers_[0].World());
  for (std::size_t i = 0; i < canvases.size(); ++i) canvases[i]->Draw(layers_[i + 1].Ui());

  const std::size_t unchanged = UnchangedLayers();
  const std::size_t count = layers_.size();
  // The count must match too: when the top canvas has gone, all remaining layers are equal, yet
  // the output still shows it.
  if (unchanged == count && lastLayers_.size() == count && drawn_ && display_.Headless()) return;
  drawn_ = true;
  // A texture holding a layer that has since changed, or made for another size or background, is
  // useless; one holding fewer layers than are unchanged is rebuilt below.
  if (keptLayers_ > unchanged || keptSetting_ != setting_) keptLayers_ = 0;
  // Unchanged layers that draw nothing (no world under a menu) need no copy: a clear redraws them.
  const bool drawsBelow = std::any_of(layers_.begin(), layers_.begin() + static_cast<std::ptrdiff_t>(unchanged),
                                      [](const DrawList& layer) { return !layer.Empty(); });
  if (!drawsBelow || (keptLayers_ != unchanged && !Keep(unchanged))) {
    display_.BeginFrame(background);
    DrawLayers(0, count);
    return;
  }
  SDL_RenderCopy(display_.Renderer(), kept_, nullptr, nullptr);
  DrawLayers(unchanged, count);
}

// Stops at the first difference, since what lies above must be painted over it again: if layer 2
// of 4 changed, the result is 2, and layers 2 and 3 are redrawn even if 3 is the same.
std::size_t FrameCache::UnchangedLayers() const {
  if (setting_ != lastSetting_) return 0;
  const std::size_t most = std::min(layers_.size(), lastLayers_.size());
  std::size_t unchanged = 0;
  while (unchanged < most && layers_[unchanged] == lastLayers_[unchanged]) ++unchanged;
  return unchanged;
}

void FrameCache::DrawLayers(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) layers_[i].Replay(world_, ui_);
}

bool FrameCache::Keep(std::size_t count) {
  if (!targets_) return false;
  SDL_Renderer* renderer = display_.Renderer();
  if (kept_ && keptSetting_ != setting_) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(kept_, nullptr, nullptr, &width, &height);
    // A change of background alone keeps the texture, as it is cleared and redrawn below.
    if (width != setting_.width || height != setting_.height) {
      SDL_DestroyTexture(kept_);
      kept_ = nullptr;
    }
  }
  if (!kept_) {
    kept_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, setting_.width, setting_.height);
    if (!kept_) return false;
    // Copied back over the whole output as it is: no blending.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer, kept_) != 0) return false;
  display_.BeginFrame(setting_.background);
  DrawLayers(0, count);
  // Drawing must go back to the output before Draw copies the texture there.
  SDL_SetRenderTarget(renderer, nullptr);
  keptSetting_ = setting_;
  keptLayers_ = count;
  return true;
}

}  // namespace Runtime::Ui
