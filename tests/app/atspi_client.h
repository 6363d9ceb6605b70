#pragma once

// A small client of the accessibility bus, as a screen reader reads a program:
// objects, their names, roles and states, their actions, and the renames they
// announce.

#include <atspi/atspi.h>

#include <memory>
#include <string>
#include <vector>

namespace atspiclient {

using Object = std::shared_ptr<AtspiAccessible>;

Object Wrap(AtspiAccessible* object);
// Frees `text` after copying it.
std::string Take(gchar* text);
std::string NameOf(const Object& o);
std::string DescriptionOf(const Object& o);
AtspiRole RoleOf(const Object& o);
bool Has(const Object& o, AtspiStateType state);
std::vector<Object> Children(const Object& o);
// Every shown object below `o`, depth first.
void CollectShown(const Object& o, std::vector<Object>& into);
// The names of the actions an object offers.
std::vector<std::string> ActionsOf(const Object& o);
// Runs the object's press action, as a screen reader's "activate" does.
bool Press(const Object& o);
Object FindNamed(const std::vector<Object>& objects, const std::string& name, AtspiRole role);
// The application object of the process `pid` on the desktop, or none.
Object AppOf(long long pid);
// A shown window of that application with this accessible name, and
// everything shown on it; empty while there is none.
std::vector<Object> ShownWindow(long long pid, const std::string& name, Object* window = nullptr);

// The handler for announcements: keeps the name of the renamed object.
void Hear(AtspiEvent* event, void*);
// Hands the announcements that arrived so far to Hear.
void Listen();
// Whether an object of that name announced itself since the last Forget.
bool Heard(const std::string& name);
void ForgetWhatWasHeard();

}  // namespace atspiclient
