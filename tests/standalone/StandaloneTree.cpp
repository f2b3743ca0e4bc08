// A program of its own that uses the key tree as an outside caller does.
#include "tree/FillKeys.h"
#include "tree/KeyList.h"
#include "tree/Mirvak.h"
#include "tree/PracticeTasks.h"
#include "tree/StepReasons.h"
#include "tree/StepTexts.h"
#include "tree/StepsFile.h"
#include "tree/TreeCursor.h"
#include "tree/TreeObserver.h"
#include "tree/TreeSketch.h"

#include <cstdint>
#include <cstdio>

// Each group of checks has its own exit code, so the status alone tells which one failed; 4
// belongs to the last check, on the emptied tree, and 0 means that all held.
int main()
{
    Mirvak<std::uint16_t> t;
    for (std::uint16_t k = 10; k <= 80; k = static_cast<std::uint16_t>(k + 10))
        t.Insert(k);
    const bool found = t.Remove(80);
    t.Insert(80);

    const Mirvak<std::uint16_t>::Page* p = t.root;
    // Keys in a page count from 1 and children from 0, so keys[1] is a page's smallest key: 30 in
    // the root, 10 in the first leaf.
    if (!found || t.CountKeys(t.root) != 8 || p->count != 2 || p->keys[1] != 30 || p->children[0]->keys[1] != 10)
        return 1;

    std::uint16_t last = 0;
    int n = 0;
    InOrderCursor<std::uint16_t> in(&t);
    for (in.Start(); !in.AtEnd(); in.Next()) {
        // The first key has no predecessor, so the comparison starts with the second; <= rejects a
        // repeated key as well as a wrong order.
        if (n++ > 0 && in.CurrentKey() <= last)
            return 2;
        last = in.CurrentKey();
    }
    LevelOrderCursor<std::uint16_t> level(&t);
    level.Start();
    // The count catches a walk that ended early, which the order check alone would let through.
    // Level order begins at the root, hence 30 on level 0, not the smallest key 10.
    if (n != 8 || level.CurrentKey() != 30 || level.CurrentLevel() != 0)
        return 3;

    // Watched: 90 and 85 find room in the last leaf.
    StepRecorder<std::uint16_t> recorder;
    t.Insert(90, recorder);
    t.Insert(85, recorder);
    // The size is tested first, so steps[0] is read only when it exists.
    if (recorder.steps.size() != 2 || StepLine(recorder.steps[0]) != "  Eingefügt: 90 → [70 80 90]" ||
        !t.Find(85).found || ParseScript("+ 1\n- 2\n").operations.size() != 2 || RandomKeys(3, 1).size() != 3)
        return 5;

    // The 2-3 tree and pages of up to eight keys, with their cursors.
    Mirvak<std::uint16_t, 1> small;
    Mirvak<std::uint16_t, 4> wide;
    for (std::uint16_t k = 1; k <= 30; ++k) {
        small.Insert(k);
        wide.Insert(k);
    }
    InOrderCursor<std::uint16_t, 1> smallWalk(&small);
    LevelOrderCursor<std::uint16_t, 4> wideWalk(&wide);
    smallWalk.Start();
    wideWalk.Start();
    if (small.root->count > 2 || wide.root->count > 8 || smallWalk.CurrentKey() != 1 ||
        wideWalk.CurrentLevel() != 0 || small.CountKeys(small.root) != 30 || !small.Find(17).found)
        return 6;

    t.Clear();
    std::printf("%d\n", t.CountKeys(t.root));
    // The root is read after Clear, so an emptied tree must still have a root page, holding no
    // keys.
    return t.root->count == 0 ? 0 : 4;
}
