#include "MessageMap.h"

MessageMap::Entry& MessageMap::Add(Event event, int first, int last, Action action) {
    Entry entry{};
    entry.event = event;
    entry.first = first;
    entry.last = last;
    entry.action = std::move(action);
    return entries_.emplace_back(std::move(entry));
}

void MessageMap::CommandRange(int first, int last, RangeAction handler) {
    Add(Event::Command, first, last).range = std::move(handler);
}

void MessageMap::HScroll(ScrollAction handler) {
    Add(Event::HScroll, 0, 0).scroll = std::move(handler);
}

void MessageMap::Spin(int id, SpinAction handler) {
    Add(Event::Spin, id, id).spin = std::move(handler);
}

void MessageMap::MouseWheel(WheelAction handler) {
    Add(Event::MouseWheel, 0, 0).wheel = std::move(handler);
}

void MessageMap::DropFiles(DropAction handler) {
    Add(Event::DropFiles, 0, 0).drop = std::move(handler);
}

void MessageMap::LButtonDown(MouseAction handler) {
    Add(Event::LButtonDown, 0, 0).mouse = std::move(handler);
}

void MessageMap::Paint(int id, PaintAction handler) {
    Add(Event::Paint, id, id).paint = std::move(handler);
}

void MessageMap::SysCommand(SysCommandAction handler) {
    Add(Event::SysCommand, 0, 0).sysCommand = std::move(handler);
}

void MessageMap::Registered(const unsigned* messageId, RegisteredAction handler) {
    Entry& entry = Add(Event::Registered, 0, 0);
    entry.messageId = messageId;
    entry.registered = std::move(handler);
}

bool MessageMap::DispatchCommand(int id) const {
    for (const Entry& entry : entries_) {
        if (entry.event != Event::Command || id < entry.first || id > entry.last) {
            continue;
        }
        if (entry.range) {
            if (entry.range(id)) {
                return true;
            }
        } else {
            entry.action();
            return true;
        }
    }
    return false;
}

const MessageMap::Entry* MessageMap::Find(Event event, int id) const {
    for (const Entry& entry : entries_) {
        if (entry.event == event && id >= entry.first && id <= entry.last) {
            return &entry;
        }
    }
    return nullptr;
}

const MessageMap::Entry* MessageMap::FindRegistered(unsigned message) const {
    if (message == 0) {
        return nullptr;
    }
    for (const Entry& entry : entries_) {
        if (entry.event == Event::Registered && entry.messageId && *entry.messageId == message) {
            return &entry;
        }
    }
    return nullptr;
}
