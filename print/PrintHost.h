// What the person text renderer asks of the print window it draws for:
// a new page when the next line does not fit (the host resets y to the top
// and x to the left edge), and the bold style of the page font.
#pragma once

struct TPrintArea;

class IPrintHost {
 public:
  virtual ~IPrintHost() = default;
  virtual void NewPage(TPrintArea& area) = 0;
  virtual bool FontBold() const = 0;
  virtual void SetFontBold(bool bold) = 0;
};
