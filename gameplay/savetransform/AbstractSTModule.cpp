/*
 * Moves saved objects between two lists, live references and frozen records, as chunks come and
 * go. Init stores the host and loads the frozen list; a spawned chunk takes its records out of
 * that list and builds copies, which join the live list through Register. A despawned chunk goes
 * the other way, through Save. Register and Unregister only mark the module dirty at the host, and
 * SaveAll later writes both lists together. Init has to run before Register or Spawn, because
 * templates and the activation queue belong to the host.
 */
#include "gameplay/savetransform/AbstractSTModule.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/transform/Transform.h"
#include "utilities/json/JSONHelper.h"

#include <algorithm>

namespace {

const std::string Bangs = " !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!";

} // namespace

std::string AbstractSTModule::PrefsKey() const {
    // A module named "Trees" stores under "STModule_Trees", so renaming the asset makes it look
    // under a different key.
    return BASE_PREFS_KEY + GetName();
}

void AbstractSTModule::Init(ISaveTransformHost* host) {
    stManager = host;
    // The token is shared, so it can still be read after the host has gone; manager() checks it
    // before handing out the raw pointer.
    stManagerAlive = host ? host->HostLifeToken() : nullptr;
    LoadSaved();
}

ISaveTransformHost* AbstractSTModule::manager() const {
    return stManagerAlive && *stManagerAlive ? stManager : nullptr;
}

void AbstractSTModule::LoadSaved() {
    if (transferSelectionFunction() && transferFunction() && transferPrefsKey()) {
        TransferSettingsFromParent();
    }
    // Runs after a transfer, so it reads the merged list that the transfer has just written.
    LoadFreezed(PrefsKey());
}

void AbstractSTModule::LoadFreezed(const std::string& prefKey) {
    std::optional<std::string> text = GetJSON(prefKey);
    // Cleared before the text is checked, so a key with nothing stored leaves an empty list
    // instead of the previous records.
    freezed_.clear();
    if (!text || text->empty()) {
        return;
    }
    auto records = Common::Utils::JSONHelper::Deserialize<std::vector<Settings::SerializableSettings>>(*text);
    for (const auto& record : records) {
        freezed_.push_back(std::make_shared<Settings>(Settings::FromSerializableSettings(record)));
    }
}

void AbstractSTModule::TransferSettingsFromParent() {
    std::string parentKey = *transferPrefsKey();
    auto select = transferSelectionFunction();
    auto transfer = transferFunction();
    // The frozen list serves as a work list here: it holds the other module's records first and
    // this module's own from the second load on. With 5 records there, 2 of them selected, and 3
    // here, the other key ends up with 3 and this one with 5. Once no record is selected any more,
    // a repeated run writes both lists back with the same records.
    LoadFreezed(parentKey);
    std::vector<Record> moved, rest;
    for (const Record& record : freezed_) {
        if (select(*record)) {
            moved.push_back(transfer(record));
        } else {
            // Unselected records go back under the other key, so that module keeps them.
            rest.push_back(record);
        }
    }
    SaveToPrefs(rest, parentKey);
    LoadFreezed(PrefsKey());
    moved.insert(moved.end(), freezed_.begin(), freezed_.end());
    SaveToPrefs(moved, std::nullopt);
}

void AbstractSTModule::Register(AbstractSaveTransform* controller) {
    // Compares by object, so a second Register of the same controller is refused and the list
    // holds it once.
    auto same = [controller](const Engine::Ref<AbstractSaveTransform>& r) { return r.Get() == controller; };
    if (std::any_of(alive_.begin(), alive_.end(), same)) {
        Engine::Log::Error("Allready in module");
        return;
    }
    ISaveTransformHost* host = manager();
    if (!host) {
        Engine::Log::Error("!!INIT MODULE FIRST " + GetName() + Bangs);
        return;
    }
    // An object without a template is kept out of the live list, because its record could not be
    // spawned again later.
    if (!ContainsTemplateFor(controller->templateName)) {
        Engine::Log::Error("!!Add prefab: " + controller->gameObject()->GetName() + " with name: " +
                           controller->templateName + " to engine" + Bangs);
        return;
    }
    alive_.emplace_back(controller);
    Engine::Transform* container = transformsParent();
    // Copies made by Spawn are already below the container; this catches objects that were placed
    // elsewhere. DeleteAll reaches only the container's children.
    if (controller->transform().parent() != container) {
        controller->transform().SetParent(container, true);
    }
    host->AddDirty(this);
}

void AbstractSTModule::Unregister(AbstractSaveTransform* controller) {
    std::erase_if(alive_, [controller](const Engine::Ref<AbstractSaveTransform>& r) {
        // Also drops references whose object is already gone.
        return !r.Get() || r.Get() == controller;
    });
    // Without a living host there is nobody to schedule the save, so only the list changes.
    if (ISaveTransformHost* host = manager()) {
        host->AddDirty(this);
    }
}

Engine::Transform* AbstractSTModule::transformsParent() {
    if (!moduleSpawnedParent.Get()) {
        Engine::GameObject* container = Engine::GameObject::Create(GetName());
        container->transform().SetPosition(Engine::Vector3::zero());
        moduleSpawnedParent = &container->transform();
    }
    return moduleSpawnedParent.Get();
}

Engine::GameObject* AbstractSTModule::Spawn(const Record& settings) {
    std::string name = GetName(*settings);
    if (!ContainsTemplateFor(name)) {
        Engine::Log::Error("!!Add prefab: with name: " + name + " to engine" + Bangs);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*GetTemplate(name), transformsParent()->gameObject());
    TransformData data = GetTransform(*settings);
    // The saved scale is a world scale but is set as a local one; the two agree as long as the
    // container itself is left unscaled.
    copy->transform().SetLocalScale(data.scale);
    copy->transform().SetRotation(data.rotation);
    copy->transform().SetPosition(data.position);
    // The host is not null here, since the base ContainsTemplateFor above returns true only with a
    // living one.
    manager()->EnqueueToActivate(copy);
    return copy;
}

std::shared_ptr<Engine::Prefab> AbstractSTModule::GetTemplate(const std::string& name) const {
    ISaveTransformHost* host = manager();
    return host ? host->GetTemplate(name) : nullptr;
}

bool AbstractSTModule::ContainsTemplateFor(const std::string& name) const {
    ISaveTransformHost* host = manager();
    return host && host->ContainsTemplateFor(name);
}

AbstractSTModule::Record AbstractSTModule::Save(AbstractSaveTransform* controller) {
    // This is the controller's own settings object and not a copy, so a later Save of the same
    // controller also changes the record returned earlier.
    Record store = controller->settings;
    // Removes entries of the previous save, so none that is no longer written survives.
    store->ClearAll();
    SaveName(controller->templateName, *store);
    SaveChunkIndex(*controller->chunkIndex(), *store);
    SaveTransform(controller->transform(), *store);
    return store;
}

void AbstractSTModule::ChunkSpawned(const IIndexable& chunk) {
    std::shared_ptr<const IVector3Index> index = chunk.GetIndex();
    // The list is split before anything is spawned, so no record stays frozen while its copy is
    // being made. Of 5 records with 2 in this chunk, 3 remain and 2 are spawned.
    std::vector<Record> taken, kept;
    for (const Record& record : freezed_) {
        (IsSameChunk(*record, *index) ? taken : kept).push_back(record);
    }
    freezed_ = std::move(kept);
    for (const Record& record : taken) {
        Spawn(record);
    }
}

void AbstractSTModule::ChunkDespawned(const IIndexable& chunk) {
    std::shared_ptr<const IVector3Index> index = chunk.GetIndex();
    std::vector<Engine::Ref<AbstractSaveTransform>> staying;
    for (const auto& ref : alive_) {
        AbstractSaveTransform* object = ref.Get();
        if (object && object->chunkIndex()->IsEqual(*index)) {
            // The record must be taken before the destruction, because it reads the name, chunk
            // and transform from the object. References to objects already gone end up in neither
            // list.
            freezed_.push_back(Save(object));
            Engine::Destroy(object->gameObject());
        } else if (object) {
            staying.push_back(ref);
        }
    }
    alive_ = std::move(staying);
}

void AbstractSTModule::DeleteAll() {
    Engine::Transform* container = transformsParent();
    // Takes child 0 each time because the immediate destruction moves the next child into its
    // place; an index running upwards would skip children.
    while (container->childCount() > 0) {
        Engine::DestroyImmediate(container->GetChild(0)->gameObject());
    }
}

void AbstractSTModule::SaveAll() {
    // A copy of the list, so the live records added below are written out without becoming frozen.
    std::vector<Record> all = freezed_;
    for (const auto& ref : alive_) {
        if (AbstractSaveTransform* object = ref.Get()) {
            all.push_back(Save(object));
        }
    }
    SaveToPrefs(all, std::nullopt);
}

void AbstractSTModule::SaveToPrefs(const std::vector<Record>& toSave, const std::optional<std::string>& prefsKey) {
    std::vector<Settings::SerializableSettings> records;
    for (const Record& record : toSave) {
        records.push_back(record->ToSerializableSettings());
    }
    // Written for an empty list too, which replaces the records stored earlier under the key.
    SaveJSON(prefsKey.value_or(PrefsKey()), Common::Utils::JSONHelper::ToJSON(records, 0, true));
}

void AbstractSTModule::RegisterToFreezed(AbstractSaveTransform* saveTransform) {
    freezed_.push_back(Save(saveTransform));
}

void AbstractSTModule::LogJson() {
    Engine::Log::Info(GetJSON(PrefsKey()).value_or(""));
}

std::string AbstractSTModule::GetName(const Settings& store) {
    return store.GetString(NAME);
}

AbstractSTModule::TransformData AbstractSTModule::GetTransform(const Settings& store) {
    return {{store.GetFloat(POSITION_X, 0), store.GetFloat(POSITION_Y, 0), store.GetFloat(POSITION_Z, 0)},
            {store.GetFloat(ROTATION_X, 0), store.GetFloat(ROTATION_Y, 0), store.GetFloat(ROTATION_Z, 0),
             store.GetFloat(ROTATION_W, 1)},
            {store.GetFloat(SCALE_X, 1), store.GetFloat(SCALE_Y, 1), store.GetFloat(SCALE_Z, 1)}};
}

bool AbstractSTModule::IsSameChunk(const Settings& store, const IVector3Index& index) {
    // GetIndex must give an index for every record, as its result is dereferenced unchecked.
    return index.IsEqual(*GetIndex(store));
}

void AbstractSTModule::SaveName(const std::string& name, Settings& store) {
    store.SetString(NAME, name);
}

void AbstractSTModule::SaveChunkIndex(const IVector3Index& index, Settings& store) {
    store.SetInt(INDEX_X, index.GetX());
    store.SetInt(INDEX_Y, index.GetY());
    store.SetInt(INDEX_Z, index.GetZ());
}

void AbstractSTModule::SaveTransform(const Engine::Transform& transform, Settings& store) {
    SaveTransform({transform.position(), transform.rotation(), transform.lossyScale()}, store);
}

void AbstractSTModule::SaveTransform(const TransformData& data, Settings& store) {
    store.SetFloat(POSITION_X, data.position.x);
    store.SetFloat(POSITION_Y, data.position.y);
    store.SetFloat(POSITION_Z, data.position.z);
    store.SetFloat(ROTATION_X, data.rotation.x);
    store.SetFloat(ROTATION_Y, data.rotation.y);
    store.SetFloat(ROTATION_Z, data.rotation.z);
    store.SetFloat(ROTATION_W, data.rotation.w);
    store.SetFloat(SCALE_X, data.scale.x);
    store.SetFloat(SCALE_Y, data.scale.y);
    store.SetFloat(SCALE_Z, data.scale.z);
}
