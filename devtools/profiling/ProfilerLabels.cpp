#include "devtools/profiling/ProfilerLabels.h"

#include "core/managers/PersistAcrossScenes.h"
#include "core/states/ViewLayout.h"
#include "devtools/profiling/FPSDisplay.h"
#include "devtools/profiling/FrameLatencyStats.h"
#include "devtools/profiling/utils/FPSDisplay.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::Utils {

using Common::Managers::States::UI::ViewLayout;

void ProfilerLabels::Show() {
    if (Engine::FindObjectOfType<::FPSDisplay>(true)) {
        return;
    }
    Engine::GameObject* canvasObject = Engine::CreateUIObject(CanvasName);
    canvasObject->AddComponent<PersistAcrossScenes>();
    canvasObject->AddComponent<Engine::Canvas>()->sortingOrder = 90;
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 1024});
    scaler->SetScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);

    // Side by side along the top edge, above the screens' headers.
    auto label = [canvasObject](const std::string& name, float left, float right, Engine::TextAnchor alignment) {
        Engine::GameObject* object =
            ViewLayout::Anchored(name, canvasObject, {0, 1}, {0, 1}, {left, -48}, {right, -6});
        ViewLayout::AddImage(object, Engine::Color(0, 0, 0, 0.55f));
        return ViewLayout::AddLabel(ViewLayout::Anchored("Text", object, {0, 0}, {1, 1}, {10, 4}, {-10, -4}), "", 22,
                                    Engine::Color(0.6f, 1, 0.6f, 1), alignment);
    };
    // The report ends each line with a break: it reads from the top of its box, and the lines of
    // the counters a developer activates run on below it.
    Engine::Text* report = label("FrameReport", 12, 412, Engine::TextAnchor::UpperLeft);
    report->verticalOverflow = Engine::VerticalWrapMode::Overflow;
    auto* display = report->gameObject()->AddComponent<::FPSDisplay>();
    display->FPSText = report;
    FrameLatencyStats::get();

    Engine::Text* simple = label("FrameRate", 424, 664, Engine::TextAnchor::MiddleLeft);
    simple->gameObject()->AddComponent<Common::Utils::FPSDisplay>();
}

} // namespace Common::Utils
