#pragma once

#include "core/managers/ConfigurationException.h"
#include "core/managers/Manager.h"
#include "core/states/NimboUIState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Type.h"
#include "engine/resources/Asset.h"
#include "engine/ui/RectTransform.h"
#include "services/translations/TranslationsManager.h"
#include "ui/colors/ColorRepeater.h"
#include "ui/menu/INamedState.h"
#include "ui/menu/SubMenuStartParameter.h"

#include <memory>
#include <string>

namespace MainMenu {

// The base of the main menu's tabs: game screens that the menu starts and finishes itself, whose
// views live inside the menu's content instead of directly under the canvas. A tab's finish
// forgets its view without destroying it: the menu destroys it after sliding it out.
template <class T> class MainMenuSubstate : public States::NimboUIState<T>, public INamedState {
    using Base = States::NimboUIState<T>;

public:
    // The display name used when the translation key has no translation.
    std::string _Name;
    std::string _TranslationKey;
    std::shared_ptr<Engine::Sprite> substateSprite;
    std::shared_ptr<GameUI::ColorRepeater> colorRepeater;
    // How the button's icon and label follow its width (see INamedState): by default the icon
    // stays centred and grows a little, and the label shows only on a wide (selected) button: it
    // has no width at all up to 200 units, more than a narrowed button has on any screen up to
    // twice as wide as high, and its full width from 320 units, less than the selected button
    // has with seven tabs.
    Common::Behaviours::AnimationCurve icoSize = Common::Behaviours::AnimationCurve::Linear(128, 64, 512, 84);
    Common::Behaviours::AnimationCurve icoPositionX = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 0);
    Common::Behaviours::AnimationCurve textSize = Common::Behaviours::AnimationCurve::Linear(200, 0, 320, 240);
    Common::Behaviours::AnimationCurve textPositionX = Common::Behaviours::AnimationCurve::Linear(0, 0, 1, 0);
    // What the tab was last started with.
    std::shared_ptr<SubMenuStartParameter> SubstateStartParameter;

    // Needs a SubMenuStartParameter: the view is moved under its ParentTransform.
    void StartState(std::shared_ptr<Common::Managers::States::StartParameter> startParameter) override {
        Base::StartState(startParameter);
        SubstateStartParameter = std::dynamic_pointer_cast<SubMenuStartParameter>(startParameter);
        if (!SubstateStartParameter || !SubstateStartParameter->ParentTransform) {
            throw Common::Managers::ConfigurationException(
                Engine::Type::OfObject(*this).FullName() + " has to be started with a " +
                Engine::Type::Of<SubMenuStartParameter>().FullName() + " holding its parent transform!");
        }
        this->instantiatedTemplate()->SetParent(SubstateStartParameter->ParentTransform.Get()->gameObject(),
                                                false);
    }

    void FinishState() override {
        this->ForgetResourceTemplate();
        this->ForgetConnector();
        this->instantiatedTemplate_.Reset();
        this->ScheduleUnloadUnusedAssets();
    }

    // The translation of the tab's key, falling back to _Name.
    std::string Name() const override {
        const auto* translations = Common::Managers::Manager::Get<Common::Managers::TranslationsManager>();
        return translations ? translations->GetText(_TranslationKey, _Name) : _Name;
    }
    std::string TranslationKey() const override { return _TranslationKey; }
    std::shared_ptr<Engine::Sprite> StateSprite() const override { return substateSprite; }
    Engine::RectTransform* ConnectorTransform() const override {
        return Engine::GetRectTransform(this->instantiatedTemplate());
    }
    std::shared_ptr<GameUI::ColorRepeater> ColorRepeater() const override { return colorRepeater; }
    const Common::Behaviours::AnimationCurve& IcoSize() const override { return icoSize; }
    const Common::Behaviours::AnimationCurve& IcoPositionX() const override { return icoPositionX; }
    const Common::Behaviours::AnimationCurve& TextSize() const override { return textSize; }
    const Common::Behaviours::AnimationCurve& TextPositionX() const override { return textPositionX; }
};

} // namespace MainMenu
