// The features' registrations: their commands, view kinds, tool windows
// and hooks (ui/base), each made once before any registry is read. A new
// window with commands adds its file and one line below; the main window
// knows the features through nothing else.

void RegisterDatabaseCommands();
void RegisterGedcomCommands();
void RegisterWindowCommands();
void RegisterPrintSettingsCommands();
void RegisterAnalysisCommands();
void RegisterRelationCommands();
void RegisterPrintCommands();
void RegisterExportCommands();
void RegisterArchiveCommands();
void RegisterFavouritesCommands();
void RegisterStatisticCommands();
void RegisterSourceCommands();
void RegisterHtmlCommands();
void RegisterHelpCommands();
void RegisterGraphicCommands();
void RegisterHtmlTreeCommands();
void RegisterPersonViews();
void RegisterTreeViews();
void RegisterSearchWindows();

void RegisterCommandFiles() {
  RegisterDatabaseCommands();
  RegisterGedcomCommands();
  RegisterWindowCommands();
  RegisterPrintSettingsCommands();
  RegisterAnalysisCommands();
  RegisterRelationCommands();
  RegisterPrintCommands();
  RegisterExportCommands();
  RegisterArchiveCommands();
  RegisterFavouritesCommands();
  RegisterStatisticCommands();
  RegisterSourceCommands();
  RegisterHtmlCommands();
  RegisterHelpCommands();
  RegisterGraphicCommands();
  RegisterHtmlTreeCommands();
  RegisterPersonViews();
  RegisterTreeViews();
  RegisterSearchWindows();
}
