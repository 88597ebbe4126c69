#pragma once

// The context names live beside the onboarding hook, where the browsing widgets reach them.
#include "foundation/Contexts.h"
