#pragma once

namespace vw {

/// How rare a tech or a piece of gear is. Only gear reaches the extreme grade.
enum class Grade { normalGrade, rareGrade, extremeGrade };

} // namespace vw
