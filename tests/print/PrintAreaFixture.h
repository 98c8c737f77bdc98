// A print area on the fixed-metric canvas with a host that records its new
// pages and a text file that records what is mirrored into it. Characters
// are 10 units wide, the font 35 high, so a line is 42 units.
#pragma once

#include <stdexcept>
#include <string>

#include "print/AttrPrinter.h"
#include "print/FixedCanvas.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"
#include "print/PrintTextFile.h"

struct TRecordingTextFile : IPrintTextFile {
  std::string text;
  void WriteText(const std::string& t) override { text += t; }
  void WriteLineBreak() override { text += "\n"; }
};

struct TRecordingHost : IPrintHost {
  explicit TRecordingHost(TFixedCanvas& c) : canvas(c) {}
  TFixedCanvas& canvas;
  int top = 0;
  int pages = 0;
  // A printout that keeps asking for pages never ends; stop it as a failure.
  int maxPages = 50;

  void NewPage(TPrintArea& area) override {
    if (++pages > maxPages) throw std::runtime_error("Seiten ohne Ende");
    area.y = top;
    area.x = area.left;
  }
  bool FontBold() const override { return canvas.Font().bold; }
  void SetFontBold(bool bold) override {
    TCanvasFont f = canvas.Font();
    f.bold = bold;
    canvas.SetFont(f);
  }
};

struct TPrintAreaFixture {
  TFixedCanvas canvas;
  TRecordingHost host{canvas};
  TRecordingTextFile file;
  TPrintArea area;
  TAttrPrinter printer;

  // A column from left to right, printing from the top at 0; the text file
  // is mirrored into when toFile.
  explicit TPrintAreaFixture(int right = 10000, int bottom = 100000, bool toFile = true) {
    canvas.charWidth = 10;
    area.right = right;
    area.bottom = bottom;
    area.canvas = &canvas;
    if (toFile) area.textFile = &file;
  }
  void Attach() { printer.Attach(host, area); }
};
