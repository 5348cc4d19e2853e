/*
 * Writes preferences, event histories and scene transforms as text and reduces each to an MD5
 * digest, so that two runs can be compared part by part. Now gathers the three texts from the
 * current runtime and hands them to Of, which hashes them; state and ToText need just the stored
 * digests.
 */
#include "app/StateDigest.h"

#include "core/events/UniversalEventsMagistral.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/transform/Transform.h"
#include "utilities/hashing/Md5Hasher.h"

#include <cstdio>
#include <sstream>

namespace App {
namespace {

// Exact: hexadecimal floating point, so that values one bit apart read apart.
std::string Exact(float value) {
    // A double in this form takes at most about 24 characters, so 32 are enough. For example, 0.5
    // typically reads 0x1p-1, and minus zero keeps its sign.
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

// Writes the object's line, then its children's in index order, handing its own path down: a child
// B of the root A reads /A/B, as roots start from an empty parent path.
void WriteObject(std::ostringstream& out, const Engine::GameObject& object, const std::string& parentPath) {
    const std::string path = parentPath + "/" + object.GetName();
    const Engine::Transform& t = object.transform();
    const Engine::Vector3 p = t.localPosition(), s = t.localScale();
    const Engine::Quaternion r = t.localRotation();
    out << path << (object.activeSelf() ? " on" : " off") << " p " << Exact(p.x) << ' ' << Exact(p.y) << ' '
        << Exact(p.z) << " r " << Exact(r.x) << ' ' << Exact(r.y) << ' ' << Exact(r.z) << ' ' << Exact(r.w)
        << " s " << Exact(s.x) << ' ' << Exact(s.y) << ' ' << Exact(s.z) << '\n';
    for (int i = 0; i < object.childCount(); ++i) {
        WriteObject(out, *object.GetChild(i), path);
    }
}

} // namespace

std::string PreferencesText(const Engine::PreferenceStore& store) {
    std::ostringstream out;
    for (const auto& [key, value] : store.values()) {
        out << key << " = ";
        if (const int* number = std::get_if<int>(&value)) {
            out << "int " << *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            out << "float " << Exact(*real);
        } else {
            // The length goes before the text so that a string with line breaks in it can't pass
            // for further entries: ab is written as 2:ab.
            out << "string " << std::get<std::string>(value).size() << ':' << std::get<std::string>(value);
        }
        out << '\n';
    }
    return out.str();
}

std::string HistoriesText() {
    if (!UEM::UniversalEventsMagistral::Exist()) {
        return "";
    }
    std::ostringstream out;
    for (const UEM::EventContext& context : UEM::UniversalEventsMagistral::Instance().GetEventContexts()) {
        out << Exact(context.Timestamp()) << ' ' << context.ToString() << '\n';
    }
    return out.str();
}

std::string TransformsText() {
    std::ostringstream out;
    // The scene line keeps apart objects that have the same path in different scenes.
    for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenesWithPersistent()) {
        out << "scene " << scene->name() << '\n';
        for (const Engine::GameObject* root : scene->GetRootGameObjects()) {
            WriteObject(out, *root, "");
        }
    }
    return out.str();
}

StateDigest StateDigest::Of(const std::string& preferencesText, const std::string& historiesText,
                            const std::string& transformsText) {
    // The values fill the fields by position, and all are strings, so the compiler would not
    // notice two of them swapped.
    return {Md5Hasher::GetMd5Hash(preferencesText), Md5Hasher::GetMd5Hash(historiesText),
            Md5Hasher::GetMd5Hash(transformsText)};
}

StateDigest StateDigest::Now() {
    return Of(PreferencesText(Engine::Runtime::Current().preferences()), HistoriesText(), TransformsText());
}

std::string StateDigest::state() const {
    // Hashes the joined digests, not the texts, so it works on a StateDigest whose texts are gone.
    return Md5Hasher::GetMd5Hash(preferences + histories + transforms);
}

std::string StateDigest::ToText() const {
    return "preferences " + preferences + "\nhistories " + histories + "\ntransforms " + transforms +
           "\nstate " + state() + "\n";
}

} // namespace App
