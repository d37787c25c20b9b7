#include "document/FileIObas.h"
