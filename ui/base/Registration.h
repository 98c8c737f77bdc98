// The features register their commands, view factories, tool windows and
// hooks once, before any registry is read: every registry calls this first.
#pragma once

void RegisterFeaturesOnce();
