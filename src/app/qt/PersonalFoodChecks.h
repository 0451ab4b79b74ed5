#pragma once

// From now on every turn of the event loop starts a new command for the personal food database:
// the first read of a turn looks whether userfood.txt changed, the other reads use what it holds.
// Needs the application object.
void CheckPersonalFoodsOncePerEventLoopTurn();
