// The last step of the global data's clean-up: the shell objects the library may have created for its bars.
//   UIXGlobalCleanUpExtras
#pragma once

// Releases the shell interfaces and frees the modules that were set; nothing until they were created.
void UIXGlobalCleanUpExtras();
