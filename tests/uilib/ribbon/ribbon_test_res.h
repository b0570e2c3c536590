// Resource symbols of the ribbon tests: command ids with strings ("prompt\ntip") and the image strips.
#pragma once

#define ID_TEST_NEW 40001
#define ID_TEST_FIND 40002
#define ID_TEST_PROMPT 40003
#define ID_TEST_PASTE 40004
#define ID_TEST_SHARE 40005

#define IDB_TEST_SMALL 300
#define IDB_TEST_LARGE 301
