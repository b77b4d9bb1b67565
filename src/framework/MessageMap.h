#pragma once

#include <QPoint>
#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

class QPainter;
class QRect;
class QWidget;

// Mouse-wheel key flags, as a wheel message carries them.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// System command ids of the dialog's own window menu items.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;

// Which handler a dialog runs for which event. A dialog fills its map once, in its
// constructor, in the order it wants entries tried: the first entry that matches an event
// handles it. Control notifications (focus loss, click, scroll, spin) are not delivered
// while the dialog exchanges data with its controls.
class MessageMap {
public:
    using Action = std::function<void()>;
    using RangeAction = std::function<bool(int id)>; // answers whether it handled the id
    using ScrollAction = std::function<void(int code, int position, QWidget* bar)>;
    using SpinAction = std::function<void(int delta)>;
    using WheelAction = std::function<bool(unsigned flags, short zDelta, QPoint point)>;
    using DropAction = std::function<void(const QStringList& paths)>;
    using MouseAction = std::function<void(unsigned flags, QPoint point)>;
    using PaintAction = std::function<void(QPainter& painter, const QRect& exposed)>;
    using SysCommandAction = std::function<void(unsigned id, long lParam)>;

    // Edit id lost the keyboard focus.
    void KillFocus(int id, Action handler) { Add(Event::KillFocus, id, id, std::move(handler)); }
    // Command id: a button click, or IDOK / IDCANCEL from Enter / Escape.
    void Command(int id, Action handler) { Add(Event::Command, id, id, std::move(handler)); }
    // Commands first..last, each handed to the handler with its id.
    void CommandRange(int first, int last, RangeAction handler) {
        Add(Event::Command, first, last, std::move(handler));
    }
    // A trackbar of the dialog moved (code and the trackbar's position after the move).
    void HScroll(ScrollAction handler) { Add(Event::HScroll, 0, 0, std::move(handler)); }
    // Up-down control id steps by delta.
    void Spin(int id, SpinAction handler) { Add(Event::Spin, id, id, std::move(handler)); }
    // A wheel turn over the dialog or any of its controls.
    void MouseWheel(WheelAction handler) { Add(Event::MouseWheel, 0, 0, std::move(handler)); }
    // Files dropped on the dialog (once it accepts drops).
    void DropFiles(DropAction handler) { Add(Event::DropFiles, 0, 0, std::move(handler)); }
    // Left button pressed on the dialog outside any control that takes clicks (dialog
    // client coordinates).
    void LButtonDown(MouseAction handler) { Add(Event::LButtonDown, 0, 0, std::move(handler)); }
    // Paint inside frame control id (the frame's own coordinates), or, for id 0, paint of
    // the dialog itself beneath its controls (dialog client coordinates).
    void Paint(int id, PaintAction handler) { Add(Event::Paint, id, id, std::move(handler)); }
    // A window menu command.
    void SysCommand(SysCommandAction handler) { Add(Event::SysCommand, 0, 0, std::move(handler)); }
    // The dialog's window is being destroyed.
    void Destroy(Action handler) { Add(Event::Destroy, 0, 0, std::move(handler)); }

    enum class Event {
        KillFocus,
        Command,
        HScroll,
        Spin,
        MouseWheel,
        DropFiles,
        LButtonDown,
        Paint,
        SysCommand,
        Destroy,
    };

    using Handler = std::variant<Action, RangeAction, ScrollAction, SpinAction, WheelAction,
                                 DropAction, MouseAction, PaintAction, SysCommandAction>;

    struct Entry {
        Event event;
        int first;
        int last;
        Handler handler;
    };

    // Runs the command entries for id in order until one handles it; answers whether one did.
    bool DispatchCommand(int id) const;
    // The handler of the first entry for event and id, or none. H is the type that the
    // event's registration takes (Action for focus loss, commands and destruction).
    template <class H> const H* Find(Event event, int id = 0) const {
        const Entry* entry = FindEntry(event, id);
        return entry ? std::get_if<H>(&entry->handler) : nullptr;
    }

private:
    void Add(Event event, int first, int last, Handler handler) {
        entries_.push_back(Entry{event, first, last, std::move(handler)});
    }
    const Entry* FindEntry(Event event, int id) const;
    std::vector<Entry> entries_;
};
