#pragma once

namespace Managers {

// A part of the game that keeps keys of its own which must reach the disk together with
// the play state: the game manager calls it on every save of the play state (the save
// points and the autosave), after writing the play state and before the one flush, so
// both land in the same transaction. Implemented above the game manager (the offline
// earnings keep the moment the game was last seen this way).
class PlayStateWriter {
public:
    virtual void WriteWithPlayState() = 0;

protected:
    ~PlayStateWriter() = default;
};

} // namespace Managers
