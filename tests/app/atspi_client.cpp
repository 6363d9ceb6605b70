/*
 * Finds, reads and presses another program's accessible objects through libatspi, and records the
 * renames they announce. ShownWindow goes from a process id through AppOf to a window and the
 * shown objects below it; FindNamed picks one of these for Press. Hear must be registered with an
 * event listener by the caller. It fills one list shared by the whole process, which Heard
 * searches and ForgetWhatWasHeard empties.
 */
#include "tests/app/atspi_client.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace atspiclient {

// Takes over the caller's reference, and the last copy of the Object releases it. The deleter
// tests for null because shared_ptr runs it even for a null pointer it was given.
Object Wrap(AtspiAccessible* object)
{
    return Object(object, [](AtspiAccessible* p) {
        if (p)
            g_object_unref(p);
    });
}

std::string Take(gchar* text)
{
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

std::string NameOf(const Object& o)
{
    return Take(atspi_accessible_get_name(o.get(), nullptr));
}

std::string DescriptionOf(const Object& o)
{
    return Take(atspi_accessible_get_description(o.get(), nullptr));
}

AtspiRole RoleOf(const Object& o)
{
    return atspi_accessible_get_role(o.get(), nullptr);
}

bool Has(const Object& o, AtspiStateType state)
{
    AtspiStateSet* set = atspi_accessible_get_state_set(o.get());
    const bool has = set && atspi_state_set_contains(set, state);
    if (set)
        g_object_unref(set);
    return has;
}

std::vector<Object> Children(const Object& o)
{
    std::vector<Object> children;
    const int count = atspi_accessible_get_child_count(o.get(), nullptr);
    // A count of -1, libatspi's answer on an error, runs no loop. A child that has gone since the
    // count comes back null and is left out.
    for (int i = 0; i < count; ++i)
        if (Object child = Wrap(atspi_accessible_get_child_at_index(o.get(), i, nullptr)))
            children.push_back(child);
    return children;
}

void CollectShown(const Object& o, std::vector<Object>& into)
{
    for (const Object& child : Children(o)) {
        // A child that is not showing hides its whole subtree, whatever the states below it.
        if (!Has(child, ATSPI_STATE_SHOWING))
            continue;
        into.push_back(child);
        CollectShown(child, into);
    }
}

std::vector<std::string> ActionsOf(const Object& o)
{
    std::vector<std::string> names;
    AtspiAction* action = atspi_accessible_get_action_iface(o.get());
    if (!action)
        return names;
    const int count = atspi_action_get_n_actions(action, nullptr);
    for (int i = 0; i < count; ++i)
        names.push_back(Take(atspi_action_get_action_name(action, i, nullptr)));
    g_object_unref(action);
    return names;
}

bool Press(const Object& o)
{
    // ActionsOf keeps one entry for each action, even an unnamed one, so a position in this list
    // is also the action's index.
    const std::vector<std::string> names = ActionsOf(o);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (QString::fromStdString(names[i]).compare(QLatin1String("press"), Qt::CaseInsensitive) != 0)
            continue;
        AtspiAction* action = atspi_accessible_get_action_iface(o.get());
        const bool done = atspi_action_do_action(action, static_cast<int>(i), nullptr);
        g_object_unref(action);
        return done;
    }
    // Fails the running test but lets it go on, so callers still need the result.
    ADD_FAILURE() << '"' << NameOf(o) << "\" offers no press action";
    return false;
}

Object FindNamed(const std::vector<Object>& objects, const std::string& name, AtspiRole role)
{
    for (const Object& o : objects)
        if (RoleOf(o) == role && NameOf(o) == name)
            return o;
    // With several matches the first in list order wins.
    return nullptr;
}

namespace {

// What the objects announced as renamed on the bus are called, as a screen
// reader hears them.
std::vector<std::string> heard;

}  // namespace

void Hear(AtspiEvent* event, void*)
{
    // The name is asked of the source while the event is handled, not taken from the event's own
    // data.
    if (event->source)
        heard.push_back(Take(atspi_accessible_get_name(event->source, nullptr)));
    // The handler owns the event it is given and must free it.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void Listen()
{
    // FALSE keeps this from blocking: it handles what is pending and returns. A false from Heard
    // may therefore only mean "not yet", and is worth asking again.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

bool Heard(const std::string& name)
{
    Listen();
    return std::find(heard.begin(), heard.end(), name) != heard.end();
}

void ForgetWhatWasHeard() { heard.clear(); }

Object AppOf(long long pid)
{
    Object desktop = Wrap(atspi_get_desktop(0));
    for (const Object& app : Children(desktop))
        if (atspi_accessible_get_process_id(app.get(), nullptr) == static_cast<guint>(pid))
            return app;
    return nullptr;
}

std::vector<Object> ShownWindow(long long pid, const std::string& name, Object* window)
{
    std::vector<Object> shown;
    if (Object app = AppOf(pid))
        for (const Object& top : Children(app))
            if (NameOf(top) == name && Has(top, ATSPI_STATE_SHOWING)) {
                // Set only on a match; otherwise the caller's object keeps its old value.
                if (window)
                    *window = top;
                CollectShown(top, shown);
                break;
            }
    return shown;
}

}  // namespace atspiclient
