#pragma once
// veltraxctl set on the mouse, writing only what the edits change.

#include <iosfwd>
#include <string>
#include <vector>

#include "Session.h"

namespace veltrax::ctl {

// Reads the parameter sections afresh, makes the edits under the pages'
// rules, writes the chunks that differ, reads the touched sections back and
// repairs them as the whole-image write does; prints each changed setting
// as "name: old -> new". Exit status 0 only when the mouse holds the edits.
int SetOnMouseTargeted(Session& session, const std::vector<std::string>& edits, std::ostream& out, std::ostream& err);

}  // namespace veltrax::ctl
