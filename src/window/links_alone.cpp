// SPDX-License-Identifier: MIT
// Nothing to run: each room of the window is linked whole into a program of
// its own with only what it declares it uses, so that a room using one above
// it leaves a symbol undefined and the build stops.

int main() { return 0; }
