// The program's resources: strings, menu, keys, tool bar, dialogs, icons.
#pragma once

#include "framework/core/ResourceTypes.h"

// Everything, for AfxSetResources.
const AfxResources& MirvakResources();
