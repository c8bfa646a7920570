#pragma once
// What leaves the program through Qt: a picture exported or copied, the calculation report
// exported, printed or previewed.

#include "shell/problem_session.h"

#include <string>

class QWidget;

namespace dremlo {

// The file dialog for one picture (PNG, PNG at twice the resolution, SVG, PDF) and the export,
// speaking `language`.
void exportPicture(const PictureBox& picture, QWidget* parent, Language language);
// The picture (as image and as SVG) and its texts to the clipboard.
void copyPicture(const PictureBox& picture);

// Today's date as the report shows it.
std::string reportDate();

class QtOutputs : public Outputs {
  public:
    // Dialogs and messages speak the language the view keeps.
    explicit QtOutputs(const Language& language) : language_(language) {}
    void exportPictures(const std::vector<const PictureBox*>& pictures,
                        const std::vector<std::string>& names) override;
    void exportReport(const Problem& problem, const std::string& title, Language language) override;
    void printReport(const Problem& problem, const std::string& title, bool preview,
                     Language language) override;
    void exportExercises(practice::ExerciseSet& set, const std::string& path) override;

  private:
    const Language& language_;
};

} // namespace dremlo
