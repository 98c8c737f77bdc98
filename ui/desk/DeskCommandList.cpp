// The command files of the main window: each registers its commands here
// once. A new window with commands adds its file and one line below.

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
}
