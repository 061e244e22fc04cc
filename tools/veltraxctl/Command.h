#pragma once
// One entry of veltraxctl's command table: what the command stands on, and
// how it runs. Only a command that needs the mouse gets a backend, so that
// --simulate and --sim-fault concern those alone: `veltraxctl --sim-fault=mute
// functions` lists the functions.

#include <functional>
#include <utility>

#include "Session.h"

namespace veltrax::ctl {

enum class Needs {
  Nothing,       // its arguments alone
  MacroLibrary,  // the PC macro library (--library or the user's)
  File,          // a file the command line names
  Mouse,         // the mouse, real or simulated
};

struct Command {
  Needs needs = Needs::Nothing;
  std::function<int()> run;              // any command that does not need the mouse
  std::function<int(Session&)> onMouse;  // one that does
};

inline Command Without(Needs needs, std::function<int()> run) { return {needs, std::move(run), {}}; }
inline Command OnMouse(std::function<int(Session&)> run) { return {Needs::Mouse, {}, std::move(run)}; }

}  // namespace veltrax::ctl
