#include "calculette.h"
