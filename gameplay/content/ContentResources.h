#pragma once

#include "utilities/json/FieldDescription.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

class AudioClipsChanger;

namespace Engine {
class Sprite;
}

// The built-in resources that content entries name by path.
namespace Content {

// One clip override of an entry: the clip name that sounds are played by, and the path of the
// clip to play instead.
struct ClipOverrideData {
    std::string audioClipName;
    std::string audioClip;
    static auto FieldDescription() {
        using namespace Common::Utils;
        return std::tuple{Field("audioClipName", &ClipOverrideData::audioClipName, Required),
                          Field("audioClip", &ClipOverrideData::audioClip, Required)};
    }
};

// The changer of the listed overrides, named after the owner's name; an override whose clip is
// missing is left out with the warning "<owner> has no clip at <path>". None for an empty list.
std::shared_ptr<AudioClipsChanger> MakeClipsChanger(const std::vector<ClipOverrideData>& overrides,
                                                    const std::string& name, const std::string& owner);

// The picture at the path; none for an empty path, and none with the warning "<owner> has no
// picture at <path>" when it is missing.
std::shared_ptr<Engine::Sprite> LoadPicture(const std::string& path, const std::string& owner);

} // namespace Content
