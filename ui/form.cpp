#include "ui/form.h"

#include "ui/keys.h"
#include "ui/utf8.h"

namespace tkz::ui {

const char* ignoredReason(Delivery d) {
    switch (d) {
        case Delivery::Delivered:
            return "";
        case Delivery::IgnoredHidden:
            return "hidden";
        case Delivery::IgnoredDisabled:
            return "disabled";
        case Delivery::IgnoredNoKeys:
            return "takes no keys";
    }
    return "";
}

Control& Form::addControl(std::string_view name, Geometry geometry, std::string text) {
    const auto id = parseControlName(name);
    if (!id) throw UiError("not a control name: " + std::string(name));
    if (controls_.count(*id)) throw UiError("control added twice: " + std::string(name));
    Control c;
    c.id = *id;
    c.name = controlName(*id);
    c.geometry = geometry;
    c.text = std::move(text);
    if (id->kind == ControlKind::Text) c.backColor = kWhite;
    if (id->kind == ControlKind::Label) c.border = false;
    return controls_.emplace(*id, std::move(c)).first->second;
}

Control* Form::find(std::string_view name) {
    const auto id = parseControlName(name);
    if (!id) return nullptr;
    const auto it = controls_.find(*id);
    return it == controls_.end() ? nullptr : &it->second;
}

Control& Form::control(std::string_view name) {
    if (Control* c = find(name)) return *c;
    throw UiError("no control " + std::string(name));
}

const Control& Form::control(std::string_view name) const {
    return const_cast<Form*>(this)->control(name);
}

Control& Form::control(ControlId id) {
    const auto it = controls_.find(id);
    if (it == controls_.end()) throw UiError("no control " + controlName(id));
    return it->second;
}

bool Form::hasControl(std::string_view name) const {
    return const_cast<Form*>(this)->find(name) != nullptr;
}

Delivery Form::reachable(const Control& c) {
    if (!c.visible) return Delivery::IgnoredHidden;
    if (!c.enabled) return Delivery::IgnoredDisabled;
    return Delivery::Delivered;
}

void Form::setFocus(std::string_view name) {
    if (name.empty() || name == kWindow) {
        focus_.clear();
        return;
    }
    const Control& c = control(name);
    if (!c.canFocus()) throw UiError(c.name + " cannot take the focus");
    if (const Delivery d = reachable(c); d != Delivery::Delivered)
        throw UiError(c.name + " cannot take the focus: " + ignoredReason(d));
    focus_ = c.name;
}

std::string Form::focus() const {
    if (focus_.empty()) return {};
    const Control& c = control(focus_);
    return reachable(c) == Delivery::Delivered ? focus_ : std::string();
}

void Form::startTimer(int id, int intervalMs) {
    if (intervalMs < 0) throw UiError("negative timer interval");
    if (intervalMs == 0) {
        stopTimer(id);
        return;
    }
    timers_[id] = Timer{intervalMs, now_ + intervalMs};
}

void Form::stopTimer(int id) {
    timers_.erase(id);
}

bool Form::launch(std::string_view program) {
    return launcher_ && launcher_->launch(program);
}

void Form::quit(int status) {
    quit_ = true;
    exitStatus_ = status;
}

void Form::start() {
    if (started_) return;
    started_ = true;
    onStart();
}

Delivery Form::click(std::string_view name) {
    if (name == kWindow) {
        onClick(std::string(kWindow));
        return Delivery::Delivered;
    }
    Control& c = control(name);
    if (const Delivery d = reachable(c); d != Delivery::Delivered) return d;
    if (c.canFocus()) focus_ = c.name;
    const std::string target = c.name;  // the handler may add controls
    onClick(target);
    return Delivery::Delivered;
}

Delivery Form::key(std::string_view name, int key) {
    return deliverKey(name, key, TextEditing::Model);
}

Delivery Form::keyForWidget(std::string_view name, int& key) {
    return deliverKey(name, key, TextEditing::Host);
}

Delivery Form::deliverKey(std::string_view name, int& key, TextEditing editing) {
    if (name == kWindow) {
        onKey(std::string(kWindow), key);
        return Delivery::Delivered;
    }
    Control* c = &control(name);
    if (const Delivery d = reachable(*c); d != Delivery::Delivered) return d;
    if (!c->canFocus()) return Delivery::IgnoredNoKeys;
    focus_ = c->name;
    const std::string target = c->name;
    onKey(target, key);
    if (key == 0) return Delivery::Delivered;
    c = &control(target);  // the handler may have added controls
    if (c->kind() == ControlKind::Text && editing == TextEditing::Model && !c->locked) {
        if (isPrintableKey(key)) {
            appendUtf8(c->text, static_cast<char32_t>(key));
        } else if (key == kKeyBackspace) {
            eraseLastCodePoint(c->text);
        }
    } else if (c->kind() == ControlKind::Command && key == kKeySpace) {
        onClick(target);
    }
    return Delivery::Delivered;
}

Delivery Form::move(std::string_view name) {
    if (name != kWindow) {
        const Control& c = control(name);
        if (const Delivery d = reachable(c); d != Delivery::Delivered) return d;
    }
    onMove(std::string(name));
    return Delivery::Delivered;
}

void Form::advanceClock(long long ms) {
    const long long target = now_ + (ms > 0 ? ms : 0);
    while (!quit_) {
        const auto next = nextTimerDue();
        if (!next || *next > target) break;
        int id = 0;
        for (auto& [tid, t] : timers_) {
            if (t.due == *next) {
                id = tid;
                t.due += t.interval;
                break;
            }
        }
        now_ = *next;
        onTimer(id);
    }
    if (!quit_ && now_ < target) now_ = target;
}

std::optional<long long> Form::nextTimerDue() const {
    std::optional<long long> next;
    for (const auto& [id, t] : timers_)
        if (!next || t.due < *next) next = t.due;
    return next;
}

void Form::close() {
    onClose();
}

void Form::setScreenSize(int widthPx, int heightPx) {
    screenW_ = widthPx;
    screenH_ = heightPx;
}

void Form::setWindowSize(int widthPx, int heightPx) {
    windowW_ = widthPx;
    windowH_ = heightPx;
    area_.setSurfaceSize(widthPx, heightPx);
}

void Form::setTextFromHost(std::string_view name, std::string text) {
    control(name).text = std::move(text);
}

void Form::setFocusFromHost(std::string_view name) {
    if (name.empty() || name == kWindow) {
        focus_.clear();
    } else {
        focus_ = control(name).name;
    }
}

}  // namespace tkz::ui
