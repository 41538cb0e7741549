// Trail and line renderers as state: the points they draw and their world box.
#pragma once

#include <vector>

#include "host/math/Vector3.h"
#include "host/render/Renderer.h"

namespace host {

// Leaves a streak behind its moving object: each emitted point stays for time seconds.
class TrailRenderer final : public Renderer {
  HOST_CLASS(TrailRenderer, Renderer, "HostEngine.TrailRenderer")

 public:
  float time = 5;
  // Drops every point, so the next streak starts where the object is now.
  void Clear() { m_points.clear(); }
  void AddPosition(Vector3 p) { m_points.push_back(p); }
  int GetPositionCount() const { return static_cast<int>(m_points.size()); }
  const std::vector<Vector3>& Positions() const { return m_points; }
  static void DeclareFields(FieldBuilder<TrailRenderer>& f);

 private:
  std::vector<Vector3> m_points;
};

// A polyline through its points, in world space or in the object's local space.
class LineRenderer final : public Renderer {
  HOST_CLASS(LineRenderer, Renderer, "HostEngine.LineRenderer")

 public:
  bool useWorldSpace = true;
  float startWidth = 1;
  void SetPositions(std::vector<Vector3> points) { m_points = std::move(points); }
  void SetPosition(int index, Vector3 p);
  int GetPositionCount() const { return static_cast<int>(m_points.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  // The box around every point in world space, grown by half the line width.
  Bounds GetBounds() const override;
  static void DeclareFields(FieldBuilder<LineRenderer>& f);

 private:
  std::vector<Vector3> m_points;
};

// Registers the trail and line renderers (once; later calls do nothing).
void RegisterLineRenderTypes();

}  // namespace host
