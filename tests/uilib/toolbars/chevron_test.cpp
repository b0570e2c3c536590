// The toolbar's chevron.
#include <gtest/gtest.h>
