/*
 * Turns pointer callbacks into lines of text so that tests can compare whole event sequences. Each
 * handler passes its event name to one shared writer, which appends to a log supplied by the test.
 * Recorders on different objects can share a log, and its order is then the order of delivery
 * across objects.
 */
#pragma once

#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

namespace UITesting {

// Writes every pointer event it receives as "<event> <pointer id>" into a shared log, prefixed by
// its object's name.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // The log is borrowed, not owned. It must not be null, and it has to stay alive for as long as
    // events can reach this component.
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}

    void OnPointerDown(Engine::PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(Engine::PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(Engine::PointerEventData& e) override { Write("click", e); }
    void OnPointerEnter(Engine::PointerEventData& e) override { Write("enter", e); }
    void OnPointerExit(Engine::PointerEventData& e) override { Write("exit", e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { Write("begin-drag", e); }
    void OnDrag(Engine::PointerEventData& e) override { Write("drag", e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Write("end-drag", e); }

private:
    void Write(const char* what, const Engine::PointerEventData& e) {
        // The object's name is read when the event arrives, so a rename shows in later entries. A
        // press by the first pointer on "left" gives "left down 0".
        log_->push_back(gameObject()->GetName() + " " + what + " " + std::to_string(e.pointerId));
    }
    std::vector<std::string>* log_;
};

} // namespace UITesting
