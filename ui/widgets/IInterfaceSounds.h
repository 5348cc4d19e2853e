#pragma once

#include <string>

namespace Common::GameUI {

// The sounds the interface's widgets make. The game's sound service implements it and is found
// as a service (Manager::Get<IInterfaceSounds>()); without one the widgets stay silent.
class IInterfaceSounds {
public:
    virtual ~IInterfaceSounds() = default;

    // A named clip of the sound service, once ("buttonClick").
    virtual void PlayAudioOnce(const std::string& name) = 0;
    // A built-in clip, once, through the interface's mixer group ("coin_bump").
    virtual void PlayInterfaceClip(const std::string& clipName) = 0;

    // The registered service's sounds, nullptr when there is none.
    static IInterfaceSounds* Find();
};

} // namespace Common::GameUI
