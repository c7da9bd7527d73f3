#pragma once

// Where the questionnaire resumes: the last question shown the previous time, kept in the
// settings store under the questionnaire version; without one, the first question not yet
// answered along the path the answers take.
namespace Ripresa {

// Remembers `domanda_id` as the place to resume.
void Ricorda(int domanda_id);

// The question to show at start (1 when nothing better is known).
int Domanda_Da_Riprendere();

} // namespace Ripresa
