/*
 * Forwards questions about a study to function pointers in one process-wide table, so the callers
 * need no definition of the study class.
 */
#include "geometry/studyqueries.h"

namespace Vreo {
namespace Geometry {

namespace {

StudyQueries g_queries;

} // namespace

void SetStudyQueries(const StudyQueries& queries)
{
    // Replaces the whole table: a pointer left null drops the answer installed before.
    g_queries = queries;
}

const StudyQueries& GetStudyQueries()
{
    return g_queries;
}

std::vector<Images::InternalImage*> GetStudyPictures(const Studies::Study& study)
{
    return g_queries.pictures != nullptr ? g_queries.pictures(study) : std::vector<Images::InternalImage*>();
}

uint32_t GetStudyCurrentModelIndex(const Studies::Study& study)
{
    return g_queries.currentModelIndex != nullptr ? g_queries.currentModelIndex(study) : 0;
}

} // namespace Geometry
} // namespace Vreo
