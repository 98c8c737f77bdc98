#include "cli/CommandTable.h"

#include "cli/ArchiveCommands.h"
#include "cli/CheckCommand.h"
#include "cli/DuplicatesCommand.h"
#include "cli/ExportCommand.h"
#include "cli/GraphicCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/ImportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/KeywordsCommand.h"
#include "cli/MergeCommand.h"
#include "cli/NewCommand.h"
#include "cli/PrintCommand.h"
#include "cli/RelationCommand.h"
#include "cli/RepairCommand.h"
#include "cli/SearchCommand.h"
#include "cli/SelectCommand.h"
#include "cli/SourcesCommand.h"
#include "cli/StatisticsCommand.h"
#include "cli/SurnameExportCommand.h"
#include "cli/TextExportCommand.h"

namespace {

constexpr const char* kOpenUsage =
    "  ovtool open PROJEKTDATEI\n"
    "                             Datenbank öffnen, Protokoll ausgeben, schliessen\n";
constexpr const char* kVersionUsage =
    "  ovtool version\n"
    "                             Programmversion ausgeben\n";

constexpr TOvtoolCommand kCommands[] = {
    {"new", kNewUsage},
    {"open", kOpenUsage},
    {"info", kInfoUsage},
    {"keywords", kKeywordsUsage},
    {"import", kImportUsage},
    {"export", kExportUsage},
    {"select", kSelectUsage},
    {"search", kSearchUsage},
    {"print", kPrintUsage},
    {"relation", kRelationUsage},
    {"duplicates", kDuplicatesUsage},
    {"merge", kMergeUsage},
    {"check", kCheckUsage},
    {"foko", kFokoUsage},
    {"tinytafel", kTinyTafelUsage},
    {"textexport", kTextExportUsage},
    {"repair", kRepairUsage},
    {"backup", kBackupUsage},
    {"restore", kRestoreUsage},
    {"statistics", kStatisticsUsage},
    {"html", kHtmlUsage},
    {"graphic", kGraphicUsage},
    {"sources", kSourcesUsage},
    {"version", kVersionUsage},
};

}  // namespace

std::span<const TOvtoolCommand> OvtoolCommands() { return kCommands; }

const TOvtoolCommand* FindOvtoolCommand(std::string_view name) {
  for (const TOvtoolCommand& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

std::string OvtoolUsage() {
  std::string text = "Aufruf:\n";
  for (const TOvtoolCommand& c : kCommands) text += c.usage;
  return text + kOvtoolGeneralUsage;
}
