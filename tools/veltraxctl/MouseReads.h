#pragma once
// What veltraxctl's own reads of the mouse share with the flows: the
// identities a mouse may carry, and why a read found nothing to go on with.

#include <iosfwd>

#include "image/FlowResult.h"
#include "image/MouseExchanges.h"

namespace veltrax::ctl {

// The identity pair of default image 1 and the reserve pair of the global
// options, as the window accepts them.
AcceptedIdentities CliAcceptedIdentities();

// Why a read did not read, on err; nothing for Read.
void ExplainMouseRead(ReadOutcome outcome, std::ostream& err);

}  // namespace veltrax::ctl
