// The main window's tool windows by their classes: the main window knows
// them only by role, the tests by what they are.
#pragma once

class TDeskView;
class TFavoritenDlg;
class TQuellenDlg;
class TSuchenComplexDlg;
class TSuchenSimpleDlg;

TSuchenSimpleDlg* SuchenSimple(const TDeskView& desk);
TSuchenComplexDlg* SuchenComplex(const TDeskView& desk);
TFavoritenDlg* Favoriten(const TDeskView& desk);
TQuellenDlg* Quellen(const TDeskView& desk);
