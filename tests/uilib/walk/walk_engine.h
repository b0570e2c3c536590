// A random walk through the guide's frames: the SDI frame (a ribbon; tree, list, planner and a grid of 100,000 rows
// in docking panes) or the MDI frame (a menu bar, a toolbar, documents in tab groups, two panes), driven by random
// sequences of operations given as real input (the mouse and keys through the system's input queue), with what a
// user would see checked after every step: every shown pane on the screen, above its frame and painted as a repaint
// paints it; no empty or captionless floating frame; docked panes, sliders and the view tiling the frame; a saved and
// loaded layout putting every pane back; no document or its text lost; window and GDI object counts coming back
// when the frame comes back to a state it was in.
//
// A walk is a sequence of steps, each written as one word with its arguments after colons ("float:tree",
// "dock:list:8:grid", "look:3"); the sequence printed by a run is replayed by giving it back (Options::replay).
//   walk::Options, walk::Result, walk::Run
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct HWND__;

namespace walk {

enum class FrameKind
{
    Sdi,
    Mdi
};

struct Options
{
    FrameKind kind = FrameKind::Sdi;
    unsigned seed = 1;
    int steps = 40;
    // The steps to run instead of random ones: the words of a printed sequence, separated by ';' or spaces.
    std::string replay;
    // Operations the random walk does not choose (their names, "tabdoc" say): a pattern whose fault is known.
    std::vector<std::string> avoid;
    // The walk stops at the first step that finds a fault (the rest would only follow from it).
    bool stopAtFault = true;
    // After each step the X display is read and held against what the window system says is on top (left out only
    // to measure what the reading costs).
    bool readDisplay = true;
    // The walk's loop runs the program's idle pass whenever its queue empties, as a program's loop does.
    bool idle = true;
    // Each step and each fault as it happens; nothing when empty.
    std::function<void(const std::string&)> print;
    // Operations of the caller's own, by name, that a replay may name among the walk's: each is given the frame's
    // window and answers whether it ran. The checks follow them as they follow any step.
    std::map<std::string, std::function<bool(HWND__* frame)>> ownOperations;
};

struct Result
{
    // The steps run, in order, as words that replay them.
    std::vector<std::string> steps;
    // What the checks found, each "step N <word>: what".
    std::vector<std::string> faults;
    // The steps that could not run in the state they met (left out of a replay as they did nothing).
    int skipped = 0;
    // The random steps drawn (those refused included: each drawn again in its place), and those that ran and those
    // refused, by operation.
    int draws = 0;
    std::map<std::string, int> ranByOperation;
    std::map<std::string, int> refusedByOperation;
    std::string Sequence() const;
};

Result Run(const Options& options);

// The operation names the walk knows, for a program's help.
std::vector<std::string> OperationNames(FrameKind kind);

} // namespace walk
