#include "picture/BackgroundImage.h"

BackgroundImageData BackgroundImage;
