// Includes the one header that the build names, to show whether a layer may use it.
#include YUMBLET_PROBE
