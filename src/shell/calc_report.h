#pragma once
// The calculation report (计算书) of a problem: for each calculator that holds input, its
// inputs and load tables, every diagram it draws, the results its forms show and their
// verdicts. The problem is worked in a headless run of its own, so the student's windows stay
// as they are and the report needs no display.

#include "platform/application.h"
#include "platform/language.h"
#include "platform/picture_box.h"
#include "platform/scripted_services.h"
#include "problem/problem.h"
#include "state/shared_state.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dremlo {

struct ReportTable {
    std::string caption;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

struct ReportFigure {
    std::string caption;
    const PictureBox* picture;
};

struct ReportSection {
    std::string heading;
    std::vector<std::pair<std::string, std::string>> inputs; // name, value
    std::vector<ReportTable> tables;
    std::vector<ReportFigure> figures;
    std::vector<std::string> results;
    std::string solution; // the worked solution, as rich text
};

// The largest problem the report is written for: as many loads, in all its tables together, as
// the fullest table holds, since a full table's report is a few hundred pages. A problem beyond
// is refused, with the reason, before any work.
inline constexpr int kMaxReportLoads = 1000;
inline constexpr std::size_t kMaxReportText = 4000; // bytes typed into all boxes together
std::optional<std::string> reportRefusal(const Problem& problem);

class CalculationReport {
  public:
    // `title` names the problem (its file), `date` is the day it is written; the report
    // speaks `language`.
    CalculationReport(const Problem& problem, std::string title, std::string date,
                      Language language = Language::Chinese);
    CalculationReport(const CalculationReport&) = delete;
    CalculationReport& operator=(const CalculationReport&) = delete;

    const std::string& title() const { return title_; }
    const std::string& date() const { return date_; }
    const std::vector<ReportSection>& sections() const { return sections_; }

    // The figures go into the HTML inline as SVG (a page of its own), or as
    // <img src="diagram:N"> numbered in reading order, for a renderer that draws them itself.
    enum class Figures { InlineSvg, References };
    std::string html(Figures figures) const;
    std::vector<const PictureBox*> figures() const;

  private:
    ScriptedServices services_;
    SharedState state_;
    Application app_{services_};
    std::string title_, date_;
    Language language_;
    std::vector<ReportSection> sections_;
};

} // namespace dremlo
