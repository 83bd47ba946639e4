/*
 * Draws a frame in a fixed order: clear, matrices, lights, then the visible free forms mesh by
 * mesh. The scene is walked twice, once for lamps and once for forms, and objects of other types
 * are passed over. Initialize has to run in the same context before Render, which relies on its
 * culling, normalising and shading settings.
 */
#include "TGLSceneRenderer.h"

#include <GL/gl.h>

#include <vector>

#include "TGLCamera.h"
#include "TGLFreeForm.h"
#include "TGLLightSource.h"
#include "TGLMaterialLibrary.h"
#include "TGLScene.h"

namespace karvelin {

namespace {

// OpenGL reads four floats from each colour's address, so R, G, B and A must lie next to each
// other in TGLColor.
void SetMaterial(const TGLLibMaterial& m) {
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &m.Ambient.R);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &m.Diffuse.R);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &m.Specular.R);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, &m.Emission.R);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.Shininess);
}

void SetColor(const TGLColor& c) {
  TGLLibMaterial m;
  m.Diffuse = c;
  m.Ambient = {c.R * 0.3f, c.G * 0.3f, c.B * 0.3f, c.A};
  SetMaterial(m);
}

// Call with the view matrix loaded as model-view, because OpenGL transforms a light's position by
// the current one when it is set. Lamps beyond cMaxLights are ignored; with three shining, lights
// 3 to 7 are switched off so that none stays on from an earlier frame.
void SetLights(const TGLScene& scene) {
  int n = 0;
  scene.ForEachVisible([&n](const TGLBaseSceneObject& object) {
    const auto* light = dynamic_cast<const TGLLightSource*>(&object);
    if (!light || !light->Shining() || n >= TGLSceneRenderer::cMaxLights) return;
    const GLenum id = GL_LIGHT0 + n++;
    const TVector3 p = light->AbsolutePosition();
    const float position[4] = {float(p.X), float(p.Y), float(p.Z), 1};
    glEnable(id);
    glLightfv(id, GL_POSITION, position);
    glLightfv(id, GL_DIFFUSE, &light->Diffuse().R);
    glLightfv(id, GL_SPECULAR, &light->Diffuse().R);
    glLightfv(id, GL_AMBIENT, &light->Ambient().R);
    glLightf(id, GL_SPOT_CUTOFF, float(light->SpotCutOff()));
    glLightf(id, GL_CONSTANT_ATTENUATION, float(light->ConstAttenuation()));
    glLightf(id, GL_LINEAR_ATTENUATION, float(light->LinearAttenuation()));
    glLightf(id, GL_QUADRATIC_ATTENUATION, float(light->QuadraticAttenuation()));
  });
  for (int i = n; i < TGLSceneRenderer::cMaxLights; ++i) glDisable(GL_LIGHT0 + i);
}

void DrawFreeForm(const TGLFreeForm& form) {
  const TGLMaterialLibrary* library = form.MaterialLibrary();
  for (const TGLMeshObject& mesh : form.MeshObjects()) {
    glVertexPointer(3, GL_FLOAT, 0, mesh.Vertices.data());
    glNormalPointer(GL_FLOAT, 0, mesh.Normals.data());
    for (const TGLFaceGroup& group : mesh.FaceGroups) {
      if (library && group.MaterialIndex >= 0 &&
          static_cast<std::size_t>(group.MaterialIndex) < library->Count()) {
        SetMaterial(library->Material(static_cast<std::size_t>(group.MaterialIndex)));
      } else {
        SetColor(form.Color());
      }
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(group.Indices.size()), GL_UNSIGNED_INT,
                     group.Indices.data());
    }
  }
}

}  // namespace

void TGLSceneRenderer::Initialize() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glShadeModel(GL_SMOOTH);
  // Brings normals back to unit length after the model-view matrix, so that scaling a form does
  // not change its brightness.
  glEnable(GL_NORMALIZE);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
}

void TGLSceneRenderer::Render(const TGLScene* scene, const TGLCamera* camera, int width,
                              int height, const TGLColor& background,
                              const TGLColor& ambient) const {
  glViewport(0, 0, width, height);
  glClearColor(background.R, background.G, background.B, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a scene or camera the cleared background is the whole frame.
  if (!scene || !camera) return;

  // The widget toolkit may have touched these between frames.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);

  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(camera->ProjectionMatrix(width, height).ToFloat().data());
  glMatrixMode(GL_MODELVIEW);
  const TMatrix4 view = camera->ViewMatrix();
  glLoadMatrixf(view.ToFloat().data());

  glEnable(GL_LIGHTING);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, &ambient.R);
  SetLights(*scene);

  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  scene->ForEachVisible([&view](const TGLBaseSceneObject& object) {
    const auto* form = dynamic_cast<const TGLFreeForm*>(&object);
    if (!form || form->Empty()) return;
    // Replaces the matrix outright for each form, so nothing carries over from the one before.
    glLoadMatrixf((view * form->AbsoluteMatrix()).ToFloat().data());
    DrawFreeForm(*form);
  });
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_LIGHTING);
}

}  // namespace karvelin
