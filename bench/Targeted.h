#pragma once
// veltrax-bench set: one setting changed on the simulated mouse, writing
// only what changes, against its floor (the sum of the pauses of the
// exchanges it made). veltrax-bench show: reading what the settings show.

int TargetedSet();
int TargetedShow();
