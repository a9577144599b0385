// The wizzle command: the game in a window, or headless for play scripts and screenshots.
int main(int argc, char** argv) { return 0; }
