/*
 * Defines the Mimic log category that the builder's code writes to.
 */
#include "Mimic/MimicLog.h"

DEFINE_LOG_CATEGORY(Mimic);
