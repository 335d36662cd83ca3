#include "rewards/HelpManager.h"
