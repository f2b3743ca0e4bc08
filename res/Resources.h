// The program's resources: strings, menu, keys, tool bar, dialogs, icons.
#pragma once

#include "framework/ResourceTypes.h"

// Everything, for AfxSetResources.
const AfxResources& MirvakResources();
