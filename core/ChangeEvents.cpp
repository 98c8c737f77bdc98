#include "core/ChangeEvents.h"

IChangeListener::~IChangeListener() = default;
