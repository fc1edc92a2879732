/*
 * Subscribes for the object's own lifetime, since the listener captures this, and looks the audio
 * manager up anew at each click.
 */
#include "ui/audio/button_sound.h"

#include "ui/audio/audio_manager.h"

namespace Kora {

ButtonSound::ButtonSound(Platform::Event<>& onClick, std::string id) : id(std::move(id)), onClick_(onClick) {
  listener_ = onClick_.Add([this] {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(this->id);
  });
}

ButtonSound::~ButtonSound() { onClick_.Remove(listener_); }

}  // namespace Kora
