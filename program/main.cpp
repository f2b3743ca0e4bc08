#include "app/MirvakApp.h"
#include "program/StartUp.h"
#include "view/MirvakView.h"

// The one application object; its documents are shown in the tree view.
CMirvakApp theApp(RUNTIME_CLASS(CMirvakView));

int main(int argc, char* argv[]) { return RunProgram(argc, argv); }
