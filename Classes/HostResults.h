// Where the host reports back. Both may be called from any thread and return at once; the game takes the result in
// at the start of its next step.
#pragma once

void reportPurchase(int packageId);
// The kind is shareDone or inviteDone.
void reportShare(int kind);
